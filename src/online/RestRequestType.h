#pragma once

// The HTTP method of a REST call; the numbers are what the log shows.
enum RestRequestType : int {
    RestRequestTypeGet = 0,
    RestRequestTypePost = 1,
    RestRequestTypePut = 2,
    RestRequestTypeDelete = 3,
};
